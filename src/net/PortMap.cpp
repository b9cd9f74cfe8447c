/*
 * Builds the sentences that report on a port mapping and sorts routers' numeric errors into the
 * few failures those sentences know. The two protocols number their errors differently, so each
 * has its own translation into MapFailure. FailureLine then words that value, adding the router's
 * own text for the kinds that can carry it.
 */
#include "net/PortMap.h"

namespace tabrillo {

std::string AskingLine(std::uint16_t port, Language language) {
    return Say(language, TABRILLO_TEXT("PortMap", "Asking the router to open port %1..."),
               {std::to_string(port)});
}

std::string OpenedLine(const PortMap& map, Language language) {
    return Say(language, TABRILLO_TEXT("PortMap", "The router opened port %1 at %2."),
               {std::to_string(map.externalPort), map.externalAddress});
}

std::string FailureLine(MapFailure failure, std::string_view detail, std::uint16_t port,
                        Language language) {
    // Whole sentences, so that each language can order its own.
    Text text = TABRILLO_TEXT("PortMap", "The router did not open the port: it stopped answering.");
    // The text set above is the one for NoAnswer, so that case only breaks; a value outside the
    // enum would get the same sentence.
    switch (failure) {
        case MapFailure::NoRouter:
            text = TABRILLO_TEXT("PortMap",
                                 "The router did not open the port: no router answered (UPnP and "
                                 "NAT-PMP may be turned off in it).");
            break;
        case MapFailure::NoPublicAddress:
            text = TABRILLO_TEXT("PortMap",
                                 "The router did not open the port: it has no public internet "
                                 "address of its own (it is behind another router or the "
                                 "provider's shared address).");
            break;
        case MapFailure::Conflict:
            text = TABRILLO_TEXT("PortMap",
                                 "The router did not open the port: port %1 is already forwarded "
                                 "to another computer; choose another port.");
            break;
        case MapFailure::Refused:
            // The detail appears only in brackets, so an empty one needs a sentence of its own;
            // otherwise the line would end in "()".
            text = detail.empty()
                       ? TABRILLO_TEXT("PortMap", "The router did not open the port: it refused.")
                       : TABRILLO_TEXT("PortMap",
                                       "The router did not open the port: it refused (%2).");
            break;
        case MapFailure::RouterError:
            text = detail.empty()
                       ? TABRILLO_TEXT("PortMap",
                                       "The router did not open the port: it answered with an "
                                       "error.")
                       : TABRILLO_TEXT("PortMap",
                                       "The router did not open the port: it answered with an "
                                       "error (%2).");
            break;
        case MapFailure::NoAnswer:
            break;
    }
    // Both values are passed whichever sentence was chosen: %1 is the port and %2 the detail, so a
    // new sentence must keep these numbers even if it uses just one of them.
    return Say(language, text, {std::to_string(port), detail});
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
        // Numbers not listed are split by sign after the switch: -1 becomes NoAnswer, while 501, a
        // positive code the router itself sent, becomes RouterError.
        default:
            break;
    }
    // The library's own negative codes: the HTTP exchange failed or made no sense.
    return code < 0 ? MapFailure::NoAnswer : MapFailure::RouterError;
}

// Meant for a result code the router sent, so nothing here yields NoAnswer, and a code without a
// case, such as 5, becomes RouterError.
MapFailure FailureForNatPmpResult(int resultCode) {
    switch (resultCode) {
        case 2:  // not authorized / refused
        case 4:  // out of resources
            return MapFailure::Refused;
        case 3:  // network failure: the router has no outside address to map to
            return MapFailure::NoPublicAddress;
        default:
            return MapFailure::RouterError;
    }
}

}  // namespace tabrillo
