/*
 * Walks the list that getifaddrs allocates, stopping at the first running IPv4 or IPv6 interface;
 * a failed query counts as not connected.
 */
#include "platform/sys/Tilkobling.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace tj::sys {

bool ErTilkoblet()
{
    ifaddrs *alle = nullptr;
    if (getifaddrs(&alle) != 0)
        return false;
    bool oppe = false;
    for (ifaddrs *a = alle; a && !oppe; a = a->ifa_next) {
        // ifa_addr can be null, so it is tested before the family is read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING))
            continue;
        oppe = a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(alle);
    return oppe;
}

}  // namespace tj::sys
