#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tabrillo {

// Where the relay's password is kept, under the attributes "server" and "user". Every call
// returns at once; done is called later, on a thread of the store's own.
class ISecretStore {
  public:
    // ok false when there is no store or no such password (then text says why).
    using Done = std::function<void(bool ok, const std::string& text)>;

    // Gives up whatever is still asked.
    virtual ~ISecretStore() = default;
    virtual void Lookup(const std::string& server, const std::string& user, Done done) = 0;
    virtual void Store(const std::string& server, const std::string& user,
                       const std::string& password, Done done) = 0;
};

// The desktop's secret store (the Secret Service, through libsecret), asked on a thread of its
// own, since it may wait for the user to unlock the keyring.
class SecretStore final : public ISecretStore {
  public:
    SecretStore();
    // Also waits for the thread.
    ~SecretStore() override;
    SecretStore(const SecretStore&) = delete;
    SecretStore& operator=(const SecretStore&) = delete;

    void Lookup(const std::string& server, const std::string& user, Done done) override;
    void Store(const std::string& server, const std::string& user, const std::string& password,
               Done done) override;

  private:
    struct Queue;
    std::unique_ptr<Queue> queue_;
};

}  // namespace tabrillo
