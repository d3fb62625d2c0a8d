#pragma once

#include <functional>

namespace vantorel {

/// Asks for the player's consent to tracking, on platforms that have such a thing.
class QuillmereATT {
public:
    enum class Status { NotAvailable = -1, NotDetermined, Restricted, Denied, Authorized };

    static void Init(const std::function<void(Status)>& answered) {
        if (answered) {
            answered(Status::NotAvailable);
        }
    }
};

}  // namespace vantorel
