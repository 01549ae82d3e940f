// The saved failing inputs of the editor's fuzz targets, run again.
#include "FuzzFixtures.h"

INSTANTIATE_TEST_SUITE_P(Editor, FuzzFixtures, testing::ValuesIn(FuzzTargets()), FuzzTargetName);
