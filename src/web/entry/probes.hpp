// What a build of the page adds to each of its animation frames: nothing in the player's page, and
// the bench's probes in the bench's build of it, as the desktop keeps its own in its bench.
#pragma once

namespace web {

class Application;

/// Runs after each of the page's animation frames.
void probeFrame(Application& application);

}  // namespace web
