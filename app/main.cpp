#include "platform/engine/Debug.h"

int main() {
    platform::Debug::Log("Scrapline starting");
    return 0;
}
