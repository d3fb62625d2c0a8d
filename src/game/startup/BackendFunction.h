#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace vantorel {

/// The result of a call whose result is not read.
struct AnyResult {};

/// A call of one of the backend's functions.
template <class T>
class BackendFunction {
public:
    static constexpr int revision = 1;

    explicit BackendFunction(std::string_view function) : name(fmt::format("{}_{:03}", function, revision)) {}

    void SetParameter(std::any value) { parameter = std::move(value); }

    void AddParameter(const std::string& key, std::any value) {
        if (!parameters.emplace(key, std::move(value)).second) {
            Log::Error("{} already has the parameter \"{}\"", name, key);
        }
    }

    void OnResult(std::function<void(T)> callback) { onResult = std::move(callback); }

    /// No backend is connected, so no result ever comes.
    void Execute() const {}

    std::string name;
    std::any parameter;
    std::map<std::string, std::any> parameters;
    std::function<void(T)> onResult;
};

}  // namespace vantorel
