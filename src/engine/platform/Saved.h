#pragma once

#include "engine/core/Event.h"
#include "engine/platform/SaveFile.h"

namespace vantorel {

/// One key of the save file that is used like a variable: an int, bool, float, std::string or optional DateTime.
template <class T>
class Saved {
public:
    explicit Saved(std::string key, T fallback = T()) : key(std::move(key)), fallback(std::move(fallback)) {}

    T Get() const {
        if constexpr (std::same_as<T, int>) {
            return SaveFile::I->GetInt(key, fallback);
        } else if constexpr (std::same_as<T, bool>) {
            return SaveFile::I->GetBool(key, fallback);
        } else if constexpr (std::same_as<T, float>) {
            return SaveFile::I->GetFloat(key, fallback);
        } else if constexpr (std::same_as<T, std::string>) {
            return T(SaveFile::I->GetString(key, fallback));
        } else {
            const T date = SaveFile::I->GetDate(key);
            return date ? date : fallback;
        }
    }

    operator T() const { return Get(); }

    Saved& operator=(const T& value) {
        if constexpr (std::same_as<T, int>) {
            SaveFile::I->SetInt(key, value);
        } else if constexpr (std::same_as<T, bool>) {
            SaveFile::I->SetBool(key, value);
        } else if constexpr (std::same_as<T, float>) {
            SaveFile::I->SetFloat(key, value);
        } else if constexpr (std::same_as<T, std::string>) {
            SaveFile::I->SetString(key, value);
        } else {
            SaveFile::I->SetDate(key, value);
        }
        Changed.Raise(value);
        return *this;
    }

    Saved& operator=(const Saved& other) { return *this = other.Get(); }

    /// An int stops at its limits, so that a huge balance never turns into a debt.
    Saved& operator+=(const T& amount) { return *this = Narrow(Wide(Get()) + amount); }
    Saved& operator-=(const T& amount) { return *this = Narrow(Wide(Get()) - amount); }

    const std::string& Key() const { return key; }
    bool IsSet() const { return SaveFile::I->Has(key); }

    /// Goes back to the default, without raising Changed.
    void Delete() { SaveFile::I->Delete(key); }

    /// Raised by every write, also of the same value.
    Event<const T&> Changed;

private:
    using Wide = std::conditional_t<std::same_as<T, int>, std::int64_t, T>;

    static T Narrow(const Wide& value) {
        return static_cast<T>(std::clamp<Wide>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
    }

    std::string key;
    T fallback;
};

}  // namespace vantorel
