// Entry point of fog-chase.
#include "fogchase/fog.h"

int main() { return fog::run(); }
END_OF_MAIN()
