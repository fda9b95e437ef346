// The one maze every program is played in: 10 rows by 10 columns, row-major, 1 for wall
// and 0 for empty. Rows 0 and 9 and columns 0 and 8 form a closed ring; column 9 lies
// outside it.
#pragma once

inline constexpr int maze[100] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 0,  //
    1, 0, 0, 0, 0, 0, 0, 0, 1, 0,  //
    1, 0, 1, 1, 1, 1, 1, 1, 1, 0,  //
    1, 0, 0, 0, 0, 0, 1, 0, 1, 0,  //
    1, 0, 1, 1, 1, 0, 1, 0, 1, 0,  //
    1, 0, 1, 0, 1, 0, 0, 0, 1, 0,  //
    1, 0, 1, 0, 0, 0, 1, 0, 1, 0,  //
    1, 0, 1, 1, 0, 1, 1, 0, 1, 0,  //
    1, 0, 0, 1, 0, 0, 0, 0, 1, 0,  //
    1, 1, 1, 1, 1, 1, 1, 1, 1, 0,  //
};
