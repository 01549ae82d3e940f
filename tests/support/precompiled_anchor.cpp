// The anchor of the precompiled headers that the test programs share: it compiles nothing itself.
