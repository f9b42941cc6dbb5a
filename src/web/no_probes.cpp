// The player's page carries no probes.
#include "web/entry/probes.hpp"

namespace web {

void probeFrame(Application&) {}

}  // namespace web
