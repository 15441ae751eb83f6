# Writes a C++ source whose function FUNCTION (in namespace NAMESPACE) returns
# the bytes of INPUT unchanged. Run as: cmake -DINPUT=… -DOUTPUT=… -DHEADER=…
# -DNAMESPACE=… -DFUNCTION=… -P embed_text.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
cmake_path(GET INPUT FILENAME name)
file(WRITE "${OUTPUT}.new" "// Generated from ${name} at build time; edit that file instead.
#include \"${HEADER}\"

namespace ${NAMESPACE} {
namespace {
constexpr char content[] = {
    ${bytes}};
}  // namespace

std::string_view ${FUNCTION}() { return {content, sizeof content}; }

}  // namespace ${NAMESPACE}
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
