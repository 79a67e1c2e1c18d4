#pragma once

// The simple wizard, or the expert one with VLANs, several networks,
// isolation and an optional firewall.
enum class SetupMode { simple, expert };
