#pragma once

// A TCP path on loopback between a calling program and a listening one, as the internet can be:
// slow by a random amount in each direction (order kept), silent without closing anything,
// broken at one end only, refusing new callers. It keeps every byte each program sent, and can
// change or add lines on the way.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tabrillo::automation::test {

// A TCP connection to port on the loopback address; -1 when it cannot be made.
inline int ConnectToLoopback(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

class PathRelay {
  public:
    // The ends of a connection, and the directions bytes go in.
    static constexpr int kCaller = 0;
    static constexpr int kListener = 1;

    explicit PathRelay(int targetPort, std::uint32_t seed = 1) : target_(targetPort), rng_{seed} {
        if (pipe(wake_) != 0)
            return;
        fcntl(wake_[0], F_SETFL, O_NONBLOCK);
        if (!OpenListener(0))
            return;
        ok_ = true;
        worker_ = std::thread([this] { Run(); });
    }
    ~PathRelay() {
        stop_ = true;
        if (worker_.joinable()) {
            Wake();
            worker_.join();
        }
        for (Pair& p : pairs_) {
            for (int& fd : p.fd) Reset(fd);
        }
        for (int fd : {listen_, wake_[0], wake_[1]}) {
            if (fd >= 0)
                close(fd);
        }
    }
    PathRelay(const PathRelay&) = delete;
    PathRelay& operator=(const PathRelay&) = delete;

    bool ok() const { return ok_; }
    int port() const { return port_; }

    // Each chunk read waits minMs..maxMs (drawn anew) before it goes on, never overtaking the
    // one before it in the same direction.
    void SetDelay(int maxMs, int minMs = 0) {
        Locked([&] {
            maxDelayMs_ = maxMs;
            minDelayMs_ = std::min(minMs, maxMs);
        });
    }
    // Held: what is sent waits at the relay, and goes on (each chunk with its delay) once let go;
    // so lines made on both sides meanwhile are made before either reaches the other.
    void SetHeld(bool held) {
        Locked([&] {
            held_ = held;
            if (held)
                return;
            for (Pair& p : pairs_) {
                for (int from = 0; from < 2; ++from) {
                    if (!p.held[from].empty())
                        Queue(p, from, p.held[from], Delay());
                    p.held[from].clear();
                }
            }
        });
    }
    // Silent: nothing passes and what is sent is lost, but every socket stays open (a closed
    // end is not told to the other); new callers are refused. Not silent: the path works again.
    void SetSilent(bool silent) {
        Locked([&] {
            silent_ = silent;
            if (silent) {
                for (Pair& p : pairs_) {
                    p.queue[0].clear();
                    p.queue[1].clear();
                }
            }
            UpdateListener();
        });
    }
    // New callers are refused (connection refused) while the connections there are carry on.
    void SetRefusing(bool refusing) {
        Locked([&] {
            refusing_ = refusing;
            UpdateListener();
        });
    }
    // The caller's end of every connection is reset; the listener's end stays open and hears
    // nothing more (a half-open connection, as a changed address on the caller's side leaves).
    void BreakCallerSide() {
        Locked([&] {
            for (Pair& p : pairs_) {
                Reset(p.fd[kCaller]);
                p.halfOpen = true;
                p.queue[0].clear();
                p.queue[1].clear();
            }
        });
    }
    // Both ends of every connection are reset; what was on its way is lost.
    void CutAll() {
        Locked([&] {
            for (Pair& p : pairs_) {
                for (int& fd : p.fd) Reset(fd);
            }
        });
    }
    // bytes go to the end `toward` of the newest connection, after what waits for it.
    void Inject(int toward, const std::string& bytes) {
        Locked([&] {
            if (!pairs_.empty())
                Queue(pairs_.back(), 1 - toward, bytes, 0);
        });
    }
    // The next line from end `from` that holds `what` has it replaced by `with`.
    void RewriteOnce(int from, const std::string& what, const std::string& with) {
        Locked([&] { rewrite_[from] = std::make_pair(what, with); });
    }
    // Everything end `from` sent over every connection so far (what the relay read from it).
    std::string Sent(int from) const {
        std::lock_guard<std::mutex> lock(mutex_);
        return sent_[from];
    }
    // Connections made through the relay so far.
    int Connections() const { return connections_; }
    // Connections whose ends are both still open.
    int Open() const {
        std::lock_guard<std::mutex> lock(mutex_);
        int n = 0;
        for (const Pair& p : pairs_) n += p.fd[0] >= 0 && p.fd[1] >= 0;
        return n;
    }

  private:
    using Clock = std::chrono::steady_clock;
    struct Chunk {
        Clock::time_point due;
        std::string bytes;
    };
    struct Pair {
        int fd[2] = {-1, -1};
        std::string partial[2];      // read from an end, up to its next CR LF
        std::deque<Chunk> queue[2];  // read from end i, on its way to the other end
        std::string held[2];         // read from end i while the relay holds
        bool halfOpen = false;
    };

    template <class F>
    void Locked(F f) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            f();
        }
        Wake();
    }
    void Wake() { [[maybe_unused]] const auto n = write(wake_[1], "x", 1); }

    bool OpenListener(int port) {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port));
        socklen_t len = sizeof addr;
        if (listen_ < 0 || bind(listen_, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            ::listen(listen_, 8) != 0 ||
            getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            if (listen_ >= 0)
                close(listen_);
            listen_ = -1;
            return false;
        }
        port_ = ntohs(addr.sin_port);
        fcntl(listen_, F_SETFL, O_NONBLOCK);
        return true;
    }
    // Listens exactly while callers are let in; the port stays the same.
    void UpdateListener() {
        const bool wanted = !silent_ && !refusing_;
        if (!wanted && listen_ >= 0) {
            close(listen_);
            listen_ = -1;
        } else if (wanted && listen_ < 0) {
            OpenListener(port_);
        }
    }

    void Run() {
        std::vector<pollfd> fds;
        std::vector<std::pair<Pair*, int>> ends;
        while (!stop_) {
            int timeoutMs = -1;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                Deliver(&timeoutMs);
                fds.assign({{wake_[0], POLLIN, 0}, {listen_, POLLIN, 0}});
                ends.clear();
                for (Pair& p : pairs_) {
                    for (int i = 0; i < 2; ++i) {
                        if (p.fd[i] >= 0) {
                            fds.push_back({p.fd[i], POLLIN, 0});
                            ends.emplace_back(&p, i);
                        }
                    }
                }
            }
            poll(fds.data(), fds.size(), timeoutMs);
            std::lock_guard<std::mutex> lock(mutex_);
            if (fds[0].revents) {
                char drain[64];
                while (read(wake_[0], drain, sizeof drain) > 0) {
                }
            }
            // A command may have changed the ends since poll: read only those still there.
            for (std::size_t k = 0; k < ends.size(); ++k) {
                auto [p, i] = ends[k];
                if (fds[2 + k].revents && p->fd[i] == fds[2 + k].fd)
                    ReadFrom(*p, i);
            }
            if (fds[1].fd >= 0 && fds[1].fd == listen_ && (fds[1].revents & POLLIN))
                Accept();
            pairs_.remove_if([](const Pair& p) { return p.fd[0] < 0 && p.fd[1] < 0; });
        }
    }

    void ReadFrom(Pair& p, int i) {
        char buffer[16384];
        const ssize_t n = read(p.fd[i], buffer, sizeof buffer);
        if (n <= 0) {
            Reset(p.fd[i]);
            // A working path tells the other end; a silent or half-open one does not.
            if (!silent_ && !p.halfOpen)
                Reset(p.fd[1 - i]);
            return;
        }
        sent_[i].append(buffer, static_cast<std::size_t>(n));
        if (silent_ || p.halfOpen)
            return;  // lost on the way
        std::string& partial = p.partial[i];
        partial.append(buffer, static_cast<std::size_t>(n));
        // Whole lines go on, so a rewrite always sees a line at once.
        const std::size_t end = partial.rfind("\r\n");
        if (end == std::string::npos)
            return;
        std::string lines = partial.substr(0, end + 2);
        partial.erase(0, end + 2);
        if (auto& r = rewrite_[i]; r) {
            if (const std::size_t at = lines.find(r->first); at != std::string::npos) {
                lines.replace(at, r->first.size(), r->second);
                r.reset();
            }
        }
        if (held_)
            p.held[i] += lines;
        else
            Queue(p, i, lines, Delay());
    }
    int Delay() { return minDelayMs_ + rng_.Below(maxDelayMs_ - minDelayMs_ + 1); }

    void Queue(Pair& p, int from, const std::string& bytes, int delayMs) {
        std::deque<Chunk>& q = p.queue[from];
        Clock::time_point due = Clock::now() + std::chrono::milliseconds(delayMs);
        if (!q.empty())
            due = std::max(due, q.back().due);
        q.push_back({due, bytes});
    }

    // Sends what is due; *timeoutMs becomes the wait until the next chunk is.
    void Deliver(int* timeoutMs) {
        const Clock::time_point now = Clock::now();
        for (Pair& p : pairs_) {
            for (int from = 0; from < 2; ++from) {
                std::deque<Chunk>& q = p.queue[from];
                while (!q.empty() && q.front().due <= now) {
                    if (p.fd[1 - from] >= 0 && !SendAll(p.fd[1 - from], q.front().bytes))
                        Reset(p.fd[1 - from]);
                    q.pop_front();
                }
                if (!q.empty()) {
                    const auto wait =
                        std::chrono::duration_cast<std::chrono::milliseconds>(q.front().due - now)
                            .count() +
                        1;
                    *timeoutMs = *timeoutMs < 0 ? static_cast<int>(wait)
                                                : std::min(*timeoutMs, static_cast<int>(wait));
                }
            }
        }
    }

    void Accept() {
        const int caller = accept(listen_, nullptr, nullptr);
        if (caller < 0)
            return;
        const int callee = ConnectToLoopback(target_);
        if (callee < 0) {
            int fd = caller;
            Reset(fd);  // nobody listens there: the caller's call fails
            return;
        }
        // Small lines go on at once, as the programs' own sockets send them.
        const int on = 1;
        for (int fd : {caller, callee}) setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        Pair& p = pairs_.emplace_back();
        p.fd[kCaller] = caller;
        p.fd[kListener] = callee;
        ++connections_;
    }

    static bool SendAll(int fd, const std::string& data) {
        for (std::size_t done = 0; done < data.size();) {
            const ssize_t w = send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
            if (w <= 0)
                return false;
            done += static_cast<std::size_t>(w);
        }
        return true;
    }
    // A reset, as a broken network gives.
    static void Reset(int& fd) {
        if (fd < 0)
            return;
        linger hard{1, 0};
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        close(fd);
        fd = -1;
    }

    struct Lcg {
        std::uint32_t state;
        int Below(int n) {
            state = state * 1664525u + 1013904223u;
            return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
        }
    };

    const int target_;
    int listen_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    bool ok_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    // Under mutex_:
    std::list<Pair> pairs_;
    Lcg rng_;
    int maxDelayMs_ = 0;
    int minDelayMs_ = 0;
    bool silent_ = false;
    bool held_ = false;
    bool refusing_ = false;
    std::optional<std::pair<std::string, std::string>> rewrite_[2];
    std::string sent_[2];
    std::thread worker_;
};

}  // namespace tabrillo::automation::test
