#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tabrillo {

// The relay's password in the desktop's secret store (the Secret Service, through libsecret),
// under the attributes "server" and "user". Every call returns at once: the store is asked on a
// thread of its own, since it may wait for the user to unlock the keyring.
class SecretStore {
  public:
    // Called on the store's thread: ok false when there is no store or no such password
    // (then text says why).
    using Done = std::function<void(bool ok, const std::string& text)>;

    SecretStore();
    // Gives up whatever is still asked and waits for the thread.
    ~SecretStore();
    SecretStore(const SecretStore&) = delete;
    SecretStore& operator=(const SecretStore&) = delete;

    void Lookup(const std::string& server, const std::string& user, Done done);
    void Store(const std::string& server, const std::string& user, const std::string& password,
               Done done);

  private:
    struct Queue;
    std::unique_ptr<Queue> queue_;
};

}  // namespace tabrillo
