// The saved failing inputs of the generator's fuzz targets, run again.
#include "FuzzFixtures.h"

INSTANTIATE_TEST_SUITE_P(Generator, FuzzFixtures, testing::ValuesIn(FuzzTargets()), FuzzTargetName);
