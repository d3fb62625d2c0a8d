/*
 * Keeps reminders by id in memory, mirrors the whole list as JSON into one record of the save
 * file, and raises those that fall due. Every change goes through Save, which replaces the record;
 * Update finds what is due, removes it and then announces it.
 */
#include "engine/platform/Notifications.h"

#include <cstring>

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/SaveFile.h"

namespace vantorel {
namespace {

constexpr std::string_view RECORD_KEY = "scheduledNotifications";

}  // namespace

Notifications::Notifications() : Service(this) {
    Load();
}

void Notifications::Schedule(Notification notification) {
    const int id = notification.id;
    scheduled.insert_or_assign(id, std::move(notification));
    Save();
}

void Notifications::Cancel(int id) {
    if (scheduled.erase(id) > 0) {
        Save();
    }
}

void Notifications::CancelAll() {
    scheduled.clear();
    Save();
}

void Notifications::Update() {
    // waitpid gives 0 while a process still runs. Anything else means it has ended, and is thereby
    // reaped, or cannot be waited for.
    std::erase_if(senders, [](int process) { return waitpid(process, nullptr, WNOHANG) != 0; });

    const DateTime now = Clock::I->Now();
    std::vector<Notification> due;
    for (const auto& [id, notification] : scheduled) {
        if (notification.time <= now) {
            due.push_back(notification);
        }
    }
    // All due reminders are removed before any is raised, so a listener may schedule the same id
    // again without losing it. They are copied first because Cancel erases from the map that the
    // loop above walks.
    for (const Notification& notification : due) {
        Cancel(notification.id);
    }
    for (const Notification& notification : due) {
        if (!IsTimeSimulated()) {
            ShowOnDesktop(notification);
        }
        FellDue.Raise(notification);
    }
}

void Notifications::Load() {
    try {
        for (const auto& entry : nlohmann::json::parse(SaveFile::I->GetRecord(RECORD_KEY).value_or("[]"))) {
            const int id = entry.at("id");
            const auto time = FromBinary(entry.at("time"));
            if (time && *time > Clock::I->Now()) {
                scheduled[id] = {id, entry.at("title"), entry.at("text"), *time};
            }
        }
    } catch (const nlohmann::json::exception&) {
        Log::Error("The saved record \"{}\" is damaged; its reminders are dropped", RECORD_KEY);
        // A text that does not parse leaves the list empty, while a bad entry leaves those read
        // before it. Writing that back keeps the error from returning at the next start.
        Save();
    }
}

void Notifications::Save() const {
    auto list = nlohmann::json::array();
    for (const auto& [id, entry] : scheduled) {
        list.push_back({{"id", id}, {"title", entry.title}, {"text", entry.text}, {"time", ToBinary(entry.time)}});
    }
    constexpr int ONE_LINE = -1;
    // Broken UTF-8 in a title or text is replaced, since dump would otherwise throw.
    SaveFile::I->SetRecord(RECORD_KEY, list.dump(ONE_LINE, ' ', false, nlohmann::json::error_handler_t::replace));
}

void Notifications::ShowOnDesktop(const Notification& notification) {
    const char* title = notification.title.c_str();
    // No shell is involved, so the texts need no quoting. The "--" keeps a title that starts with
    // a dash from being read as an option.
    const char* arguments[] = {"notify-send", "--app-name", title, "--", title, notification.text.c_str(), nullptr};
    pid_t process = 0;
    if (const int error =
            posix_spawnp(&process, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ)) {
        Log::Info("A reminder could not be shown: {}: {}", arguments[0], std::strerror(error));
        return;
    }
    senders.push_back(process);
}

}  // namespace vantorel
