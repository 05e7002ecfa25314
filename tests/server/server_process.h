#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "protocol/http/https_client.h"
#include "support/account_caller.h"
#include "support/subprocess.h"
#include "support/temporary_folder.h"

namespace railhead::test {

/// How a program ended, and all that it printed.
struct Ending {
    int code = 0;
    std::string output;
};

inline Ending RunToEnd(std::vector<std::string> arguments) {
    Subprocess program(std::move(arguments));
    std::string output = program.ReadAll();
    return {program.Wait(), std::move(output)};
}

/// Runs railhead-server with a data folder and these arguments.
inline Ending Operate(const std::filesystem::path& data, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {RAILHEAD_SERVER, "--data", data});
    return RunToEnd(std::move(arguments));
}

/// railhead-server on a free loopback port, ready for requests.
struct ServerProcess {
    Subprocess process;
    protocol::ServerAddress address = protocol::ServerAddress::Parse(process.ReadLine()).value();

    /// `assets` left empty: the shipped ones.
    explicit ServerProcess(const std::filesystem::path& data, const std::string& assets = "")
        : process({"env", "RAILHEAD_ASSETS=" + (assets.empty() ? AssetFolder().string() : assets),
                   RAILHEAD_SERVER, "--listen", "127.0.0.1:0", "--data", data}) {}

    /// A player with a connection of their own. A request that gets no answer reads as NoConnection.
    AccountCaller Connect() const {
        const std::shared_ptr client = protocol::MakeHttpsClient(address);
        return {[client](const protocol::HttpRequest& request) {
            const protocol::HttpResult result = Exchange(*client, request);
            if (result.failure == protocol::HttpFailure::None) return result.response;
            return protocol::HttpResponse{
                .status = 0, .body = WriteRecord(api::Error{api::ErrorCode::NoConnection, result.problem})};
        }};
    }
};

}  // namespace railhead::test
