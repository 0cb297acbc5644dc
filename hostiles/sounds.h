// Sound ids the hostiles post to the game window.
#pragma once

inline constexpr int soundMissileLaunch = 903;
inline constexpr int soundEnergyRelease = 905;
