// Cases about permissions, run as a user the permissions apply to: root reads and writes whatever the mode.
#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace test_support {

struct CUnprivilegedUser {
    uid_t uid;
    gid_t gid;

    // Drops every privilege of the calling process for good; false when the system refused.
    bool Become() const { return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0; }

    // Hands a tree made by the test to the user, modes untouched, so the user stands where its owner would.
    void Own(const std::filesystem::path& tree) const
    {
        if (::lchown(tree.c_str(), uid, gid) != 0)
            throw std::filesystem::filesystem_error(
                "lchown", tree, std::error_code(errno, std::generic_category()));
        if (std::filesystem::is_directory(std::filesystem::symlink_status(tree)))
            for (const auto& entry : std::filesystem::directory_iterator(tree))
                Own(entry.path());
    }

    // Runs body in a child process that has become this user and returns what body returned; the body
    // reports through its result, not through test assertions, which a child cannot pass back.
    // nullopt, with the reason in why, when the child could not become the user or did not finish.
    std::optional<std::string> Run(const std::function<std::string()>& body, std::string& why) const
    {
        int fds[2];
        if (::pipe(fds) != 0) {
            why = std::string("pipe: ") + std::strerror(errno);
            return std::nullopt;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            std::string out = Become() ? "=" + body() : "!" + std::string(std::strerror(errno));
            for (std::size_t done = 0; done < out.size();) {
                const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
                if (n <= 0)
                    break;
                done += static_cast<std::size_t>(n);
            }
            ::_exit(0); // no exit handlers: they belong to the parent's test run
        }
        ::close(fds[1]);
        std::string out;
        char chunk[4096];
        for (ssize_t n; (n = ::read(fds[0], chunk, sizeof chunk)) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;
            out.append(chunk, static_cast<std::size_t>(n));
        }
        ::close(fds[0]);
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || out.empty()) {
            why = "the child process did not finish";
            return std::nullopt;
        }
        if (out[0] == '!') {
            why = "cannot become an unprivileged user: " + out.substr(1);
            return std::nullopt;
        }
        return out.substr(1);
    }
};

// The user a permission case runs as when the tests run as root; nullopt, with the reason in why, when the
// system has no such user.
inline std::optional<CUnprivilegedUser> FindUnprivilegedUser(std::string& why)
{
    const passwd* user = ::getpwnam("nobody");
    if (user == nullptr) {
        why = "no user named nobody";
        return std::nullopt;
    }
    return CUnprivilegedUser { user->pw_uid, user->pw_gid };
}

} // namespace test_support
