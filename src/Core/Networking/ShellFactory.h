#pragma once

#include "Core/Async/Clock.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Networking/RouterOSShell.h"

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// The command-line sessions that jobs open beside the main connection
// (backups, device mode, uploads, updates, diagnostics): for the test
// environment's host the one simulated router, for any other host a new SSH
// transport on the stored host-key trust, used by one job alone.
class ShellFactory
{
public:
    using Maker = std::function<std::shared_ptr<RouterOSShell>(const RouterOSCredentials &)>;

    // Exact, case-sensitive comparison with the reserved host.
    static bool isTestEnvironment(const QString &host);

    // A new shell for `credentials`, not yet connected.
    static std::shared_ptr<RouterOSShell> make(const RouterOSCredentials &credentials,
                                               Clock &clock = Clock::steady());
    // make() bound to `clock`.
    static Maker standard(Clock &clock = Clock::steady());

    // Connects `shell`, runs `job(shell)` and disconnects it again, also when
    // the job failed; the job's result or error is the session's. A failed
    // connect is passed on and the shell is not disconnected.
    template<typename Job,
             typename T = typename std::invoke_result_t<Job &, RouterOSShell &>::value_type>
    static QCoro::Task<T> runSession(std::shared_ptr<RouterOSShell> shell, Job job)
    {
        co_await shell->connect();
        std::exception_ptr failure;
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> result{};
        try {
            if constexpr (std::is_void_v<T>) {
                co_await job(*shell);
            } else {
                T value = co_await job(*shell);
                result.emplace(std::move(value));
            }
        } catch (...) {
            failure = std::current_exception();
        }
        co_await shell->disconnect();
        if (failure)
            std::rethrow_exception(failure);
        if constexpr (!std::is_void_v<T>)
            co_return std::move(*result);
    }

    ShellFactory() = delete;
};
