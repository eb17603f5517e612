#include "platform/network/curl_connectivity_probe.hpp"

#include <memory>

#include <curl/curl.h>

#include "engine/base/log.hpp"

namespace lw {
namespace {

constexpr long TimeoutMilliseconds = 10'000;

using Request = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

/// Taking none of the body ends the transfer: the status line is all that is wanted.
std::size_t RefuseBody(char*, std::size_t, std::size_t, void*) {
    return 0;
}

Request MakeRequest(const std::string& endpoint) {
    Request request(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(request.get(), CURLOPT_URL, endpoint.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, TimeoutMilliseconds);
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, RefuseBody);
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    // Quitting must not wait for a name look-up.
    curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);
    return request;
}

/// Returns when the request has ended, or at once when asked to stop.
void Perform(CURL* request, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> transfers(curl_multi_init(), curl_multi_cleanup);
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(transfers.get()); });
    curl_multi_add_handle(transfers.get(), request);
    int running = 0;
    while (curl_multi_perform(transfers.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(transfers.get(), nullptr, 0, TimeoutMilliseconds, nullptr);
    }
    curl_multi_remove_handle(transfers.get(), request);
}

bool IsAnswered(const std::string& endpoint, const std::stop_token& stop) {
    const Request request = MakeRequest(endpoint);
    Perform(request.get(), stop);
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    return status != 0;
}

}  // namespace

CurlConnectivityProbe::CurlConnectivityProbe(std::string endpoint, Log& log)
    : endpoint_(std::move(endpoint)), log_(log) {
    // The library's set-up on first use is not safe from a second thread.
    if (!endpoint_.empty()) curl_global_init(CURL_GLOBAL_DEFAULT);
}

bool CurlConnectivityProbe::HasInternetConnection() {
    const bool isConnected = isConnected_;
    if (!endpoint_.empty() && !isAsking_.exchange(true)) StartRequest();
    if (!isConnected) log_.Warning("No internet connection");
    return isConnected;
}

void CurlConnectivityProbe::StartRequest() {
    request_ = std::jthread([this](const std::stop_token& stop) {
        isConnected_ = IsAnswered(endpoint_, stop);
        isAsking_ = false;
    });
}

}  // namespace lw
