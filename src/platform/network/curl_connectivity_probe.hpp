#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "engine/base/pinned.hpp"
#include "shell/analytics/i_connectivity_probe.hpp"

namespace lw {

class Log;

/// Answers from the last finished request to the endpoint, and starts the next one in the background.
/// Any reply counts as a connection, whatever its status. Without an endpoint it sends nothing and answers yes.
class CurlConnectivityProbe final : public IConnectivityProbe, Pinned {
public:
    CurlConnectivityProbe(std::string endpoint, Log& log);

    bool HasInternetConnection() override;

private:
    void StartRequest();

    std::string endpoint_;
    Log& log_;
    std::atomic<bool> isConnected_ = true;
    std::atomic<bool> isAsking_ = false;
    std::jthread request_;
};

}  // namespace lw
