#pragma once

// Raised with every change that makes the same inputs race differently (physics, traffic,
// damage, prices in a race), so a replay recorded before it refuses instead of playing
// another race.
inline constexpr int versionReglas = 1;
