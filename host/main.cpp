// The desktop host: runs the library headless as the app would.
#include <cstdio>

int main()
{
    std::printf("tarvo-host: engine not started yet\n");
    return 0;
}
