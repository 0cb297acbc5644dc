// Sound ids the screens post to the game window.
#pragma once

inline constexpr int soundBigExplosion = 902;
inline constexpr int soundVictory = 906;
inline constexpr int soundTitle = 907;
