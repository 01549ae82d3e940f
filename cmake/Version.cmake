# The suite's one version number is the top-level project's VERSION. Programs take it from the
# generated header SuiteVersion.h (target suite_version), the package and its metadata from
# PROJECT_VERSION.
configure_file(${CMAKE_CURRENT_LIST_DIR}/SuiteVersion.h.in ${PROJECT_BINARY_DIR}/generated/SuiteVersion.h @ONLY)
add_library(suite_version INTERFACE)
target_include_directories(suite_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
