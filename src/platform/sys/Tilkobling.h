#pragma once
// Whether the machine is on a network: some interface besides loopback is up and has an address.
namespace tj::sys {

bool ErTilkoblet();

}  // namespace tj::sys
