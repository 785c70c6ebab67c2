# Writes OUTPUT, a source file that holds the text files named in LIST by their paths below an assets/ folder.

file(STRINGS ${LIST} files)
set(rows "")
foreach(file ${files})
    string(REGEX REPLACE "^.*/assets/" "" name ${file})
    file(READ ${file} text)
    string(APPEND rows "    {\"${name}\", R\"asset(${text})asset\"},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"engine/core/assets.h\"

static constexpr bv::Asset kAssets[] = {
${rows}};

std::span<const bv::Asset> bv::Assets::All() {
    return kAssets;
}
")
