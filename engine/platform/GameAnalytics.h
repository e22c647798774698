// Stand-in for the native wrapper of the game-analytics SDK: it keeps the Java VM it is handed
// and the account the game reports, so the host and tests can read them.
#pragma once

#include <jni.h>

#include <string>

namespace engine {

struct AnalyticsAccount {
    std::string id;
    int type = 0;
    std::string name;
    int level = 0;
    std::string gameServer;
};

class GameAnalytics {
public:
    // The SDK's set-Java-VM call, made from the library's load hook.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    static void setAccount(const AnalyticsAccount& account);
    // Empty until an account was set.
    static const AnalyticsAccount& getAccount();
};

}  // namespace engine
