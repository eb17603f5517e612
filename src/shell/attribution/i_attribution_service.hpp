#pragma once

#include <string>

namespace lw {

/// Hears where the install came from. The data is the text of a JSON object.
class IConversionDataListener {
public:
    virtual ~IConversionDataListener() = default;

    virtual void OnConversionDataSuccess(std::string_view data) = 0;
    virtual void OnConversionDataFail(std::string_view error) = 0;
    virtual void OnAppOpenAttribution(std::string_view data) = 0;
    virtual void OnAppOpenAttributionFailure(std::string_view error) = 0;
};

/// The game's account at the attribution service.
struct AttributionAccount {
    std::string devKey;
    std::string appID;
    bool isDebug = false;
    bool getConversionData = true;
};

/// The port of the service that knows through which campaign the game was installed.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    /// The listener may be null. It must stay alive until Stop.
    virtual void Start(const AttributionAccount& account, IConversionDataListener* listener) = 0;
    virtual void Stop() = 0;

    /// Writes to the service's own debug log.
    virtual void LogCall(std::string_view method, std::string_view text) = 0;
};

}  // namespace lw
