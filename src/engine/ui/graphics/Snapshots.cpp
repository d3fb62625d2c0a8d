/*
 * Queues requests for pictures and later hands each bitmap to its callback, skipping requests
 * whose owner or root has gone.
 */
#include "engine/ui/graphics/Snapshots.h"

#include "engine/ui/graphics/InterfacePainter.h"

namespace vantorel {

void Snapshots::Take(const Tracked& owner, Object& root, Color background, Done done) {
    pending.push_back({owner.Life(), &root, background, std::move(done)});
}

void Snapshots::TakePending(InterfacePainter& painter) {
    // Empties the queue first, so a callback may call Take without disturbing this loop.
    for (Request& request : std::exchange(pending, {})) {
        if (request.life.expired() || !request.root) {
            continue;
        }
        request.done(painter.Photograph(*request.root, request.background));
    }
}

}  // namespace vantorel
