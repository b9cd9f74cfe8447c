/*
 * Reduces router error codes to a MapFailure and words the outcome for the user. RouterPortMapper
 * calls the two code-mapping functions and packs the result into a MapOutcome; PortMapPlan later
 * passes that failure and its detail to FailureLine when it builds the status line. The functions
 * share no state, so their order does not matter.
 */
#include "net/PortMap.h"

namespace tabrillo {

std::string AskingLine(std::uint16_t port) {
    return "Asking the router to open port " + std::to_string(port) + "...";
}

std::string OpenedLine(const PortMap& map) {
    return "The router opened port " + std::to_string(map.externalPort) + " at " +
           map.externalAddress + ".";
}

std::string FailureLine(MapFailure failure, std::string_view detail, std::uint16_t port) {
    std::string why;
    switch (failure) {
        case MapFailure::NoRouter:
            why = "no router answered (UPnP and NAT-PMP may be turned off in it).";
            break;
        case MapFailure::NoPublicAddress:
            why =
                "it has no public internet address of its own (it is behind another router "
                "or the provider's shared address).";
            break;
        case MapFailure::Conflict:
            why = "port " + std::to_string(port) +
                  " is already forwarded to another computer; choose another port.";
            break;
        case MapFailure::Refused:
            why = "it refused";
            break;
        case MapFailure::RouterError:
            why = "it answered with an error";
            break;
        case MapFailure::NoAnswer:
            why = "it stopped answering.";
            break;
    }
    // The texts for these two reasons were left without a full stop, so that the router's own
    // words can follow. Refused with "Action not authorized (606)" ends in "it refused (Action not
    // authorized (606)).", and with no detail in "it refused.".
    if ((failure == MapFailure::Refused || failure == MapFailure::RouterError)) {
        why += detail.empty() ? std::string(".") : " (" + std::string(detail) + ").";
    }
    return "The router did not open the port: " + why;
}

MapFailure FailureForUpnpError(int code) {
    switch (code) {
        case 718:  // ConflictInMappingEntry
        case 729:  // ConflictWithOtherMechanisms
            return MapFailure::Conflict;
        case 606:  // Action not authorized
        case 725:  // OnlyPermanentLeasesSupported (after the retry without a lease)
        case 728:  // NoPortMapsAvailable
            return MapFailure::Refused;
        // Codes not listed are told apart by sign below: 501 becomes RouterError, -1 becomes
        // NoAnswer.
        default:
            break;
    }
    // The library's own negative codes: the HTTP exchange failed or made no sense.
    return code < 0 ? MapFailure::NoAnswer : MapFailure::RouterError;
}

MapFailure FailureForNatPmpResult(int resultCode) {
    switch (resultCode) {
        case 2:  // not authorized / refused
        case 4:  // out of resources
            return MapFailure::Refused;
        case 3:  // network failure: the router has no outside address to map to
            return MapFailure::NoPublicAddress;
        // NatPmpFailed passes codes 0 to 4, so 0 and 1 end up here.
        default:
            return MapFailure::RouterError;
    }
}

}  // namespace tabrillo
