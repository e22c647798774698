// The platform side on the host: a scripted Java bridge (the JNI recorder's answers) with a
// logged-in platform account, recording every call the game makes to it.
#pragma once

#include <string>
#include <vector>

namespace host {

class HostPlatform {
public:
    static constexpr const char* kAccountName = "host-player";
    static constexpr const char* kAccountUid = "900001";

    // Installs the recorder and scripts the bridge's answers; call before native init.
    void install();
    // The platform SDK reports its login finished, through the same JNI export the Java side calls.
    void finishLogin();
    // Every Java call so far as "Class.method".
    std::vector<std::string> calls() const;
};

}  // namespace host
