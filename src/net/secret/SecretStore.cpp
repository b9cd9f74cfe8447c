/*
 * Looks up and stores relay passwords through libsecret, whose blocking calls run one after
 * another on a thread of the store's own. Lookup and Store copy their arguments into a job and
 * return at once; done is called on that thread, not on the caller's. The destructor cancels the
 * running call and joins the thread, and jobs not yet started are dropped without calling done.
 */
#include "net/secret/SecretStore.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tabrillo {

namespace {

const SecretSchema* Schema() {
    // Items stored by another tool under the same attributes are found as well.
    static const SecretSchema schema = {"org.tabrillo.Tabrillo.Relay",
                                        SECRET_SCHEMA_DONT_MATCH_NAME,
                                        {{"server", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

// Takes over error and frees it, so the caller must not use it afterwards; the message is copied
// first.
std::string Why(GError* error) {
    std::string why = error != nullptr ? error->message : "no secret store";
    if (error != nullptr)
        g_error_free(error);
    return why;
}

}  // namespace

struct SecretStore::Queue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void(GCancellable*)>> jobs;
    bool stop = false;
    // One cancellable serves all jobs. Once cancelled it stays so, which suits its single use in
    // the destructor.
    GCancellable* cancel = g_cancellable_new();
    std::thread thread;

    void Run() {
        for (;;) {
            std::function<void(GCancellable*)> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stop || !jobs.empty(); });
                // Tested before the queue, so a stop wins over jobs still waiting.
                if (stop)
                    return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Run without the lock, so Add does not block during a slow call, and done may itself
            // queue another job.
            job(cancel);
        }
    }
    void Add(std::function<void(GCancellable*)> job) {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        wake.notify_one();
    }
};

SecretStore::SecretStore() : queue_(std::make_unique<Queue>()) {
    // The thread holds a bare pointer to the queue, which stays valid because the destructor joins
    // before queue_ is freed.
    queue_->thread = std::thread([q = queue_.get()] { q->Run(); });
}

SecretStore::~SecretStore() {
    {
        std::lock_guard lock(queue_->mutex);
        queue_->stop = true;
        queue_->wake.notify_one();
    }
    // Comes after stop is set, so the loop ends as soon as the cancelled call returns instead of
    // taking the next job.
    g_cancellable_cancel(queue_->cancel);
    queue_->thread.join();
    // Released only after the join, as a running job still uses it.
    g_object_unref(queue_->cancel);
}

void SecretStore::Lookup(const std::string& server, const std::string& user, Done done) {
    queue_->Add([server, user, done](GCancellable* cancel) {
        GError* error = nullptr;
        gchar* found = secret_password_lookup_sync(Schema(), cancel, &error, "server",
                                                   server.c_str(), "user", user.c_str(), nullptr);
        // A null result without an error means that no item matched, so the two cases get
        // different messages.
        if (found == nullptr) {
            done(false, error != nullptr ? Why(error) : "no password stored");
            return;
        }
        const std::string password = found;
        secret_password_free(found);
        done(true, password);
    });
}

void SecretStore::Store(const std::string& server, const std::string& user,
                        const std::string& password, Done done) {
    queue_->Add([server, user, password, done](GCancellable* cancel) {
        GError* error = nullptr;
        const std::string label = "Tabrillo relay " + user + " at " + server;
        const gboolean ok = secret_password_store_sync(
            Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), password.c_str(), cancel, &error,
            "server", server.c_str(), "user", user.c_str(), nullptr);
        // Why runs only on failure; on success done gets an empty string.
        done(ok != FALSE, ok != FALSE ? std::string() : Why(error));
    });
}

}  // namespace tabrillo
