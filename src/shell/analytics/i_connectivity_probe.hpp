#pragma once

namespace lw {

/// Tells whether the network can be reached, without ever waiting for it.
class IConnectivityProbe {
public:
    virtual ~IConnectivityProbe() = default;

    /// True until something is known to the contrary.
    virtual bool HasInternetConnection() = 0;
};

}  // namespace lw
