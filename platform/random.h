// The one random generator of every program. It gives exactly the C library's rand()
// sequence (the same additive generator, seeded the way srand seeds it) but keeps its own
// state and so draws without rand()'s lock: hunt-squares and the fog chase make a few
// hundred thousand draws a frame, and the lock was most of their time.
#pragma once

namespace rng {

// As srand(s): the sequence starts anew. Before the first call it is as after seed(1),
// as rand() is before any srand().
void seed(unsigned s);

// As rand(): the next number, 0 to RAND_MAX.
int draw();

}  // namespace rng
