#pragma once

#include "Features/Overview/OverviewMenus.h"

// The thirteen overview menus of a made-up router whose graph has about
// `nodeCount` nodes and about 1.4 edges per node: bridges with their ports
// and VLANs, addresses with DHCP servers, pools and networks, routes, rules
// on interfaces and address lists, in the proportions of a real
// configuration.
OverviewMenus syntheticOverviewMenus(int nodeCount);
