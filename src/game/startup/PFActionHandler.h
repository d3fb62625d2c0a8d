#pragma once

#include <functional>

namespace vantorel {

/// Keeps a request to the backend together with what is to follow its answer.
template <class ResultType, class ErrorType>
struct PFActionHandler {
    void Execute() const { action(); }

    void OnResult(const ResultType& result) const {
        if (onResult) {
            onResult(result);
        }
    }

    void OnError(const ErrorType& error) const {
        if (onError) {
            onError(error);
        }
    }

    std::function<void()> action;
    std::function<void(const ResultType&)> onResult;
    std::function<void(const ErrorType&)> onError;
};

}  // namespace vantorel
