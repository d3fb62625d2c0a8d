#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Service.h"

namespace vantorel {

/// A reminder for the player.
struct Notification {
    int id = 0;
    std::string title;
    std::string text;
    DateTime time;
};

/// Keeps reminders in the save file and shows them on the desktop when they fall due while the game runs.
class Notifications final : public Service<Notifications> {
public:
    /// Needs the Clock and the SaveFile. Forgets the reminders that fell due while the game was closed.
    Notifications();

    /// Replaces the one with the same id.
    void Schedule(Notification notification);
    void Cancel(int id);
    void CancelAll();

    /// By id.
    const std::map<int, Notification>& Scheduled() const { return scheduled; }

    /// Call once a frame.
    void Update();

    /// Under a simulated clock this is all that happens.
    Event<const Notification&> FellDue;

private:
    void Load();
    void Save() const;
    void ShowOnDesktop(const Notification& notification);

    std::map<int, Notification> scheduled;

    /// The ids of the processes that are still handing one over.
    std::vector<int> senders;
};

}  // namespace vantorel
