// The services every window is handed when it is built: tests hand fakes.
#pragma once

namespace gx {

class Shell;
class Messages;
class Random;

struct Context {
    Shell& shell;
    Messages& messages;
    Random& random;
};

} // namespace gx
