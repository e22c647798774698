// The hooks and registries the shell installs at start-up, for suites that run screens or services
// without starting the main scene (the bare harness installs none).
#pragma once

namespace support {

// Installs them through the shell's own installer; the harness's singleton reset clears them.
void installShellHooks();

// The same as a fixture member, declared after the harness.
class ShellHooks {
public:
    ShellHooks() { installShellHooks(); }
};

}  // namespace support
