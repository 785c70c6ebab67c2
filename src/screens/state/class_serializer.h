#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/record_mapping.h"

namespace bv {

/// Keeps a graph of records in a file of the data directory. The root's type gives its `RecordMapping` through a
/// static `Mapping()`. An empty file name means the one given at construction.
///
/// Trouble with the disk throws a `std::system_error`, and a file of the wrong contents a `StreamError`.
class ClassSerializer {
public:
    static constexpr const char* FileExtension = ".dat";
    static constexpr const char* BaseFolderName = "SavedData";

    ClassSerializer(std::string fileName, std::string folderName);

    /// Whatever happens, the file is the old one or the new one, whole.
    template <class T>
    void SerializingClass(const T& serializingClass, const std::string& fileName = "") const {
        Write(Serialized(serializingClass), fileName);
    }

    /// What `SerializingClass` would write, for one who writes it only when it has changed.
    template <class T>
    static std::string Serialized(const T& serializingClass) {
        return T::Mapping().Write(serializingClass);
    }
    void Write(const std::string& bytes, const std::string& fileName = "") const;

    /// None for a null root. A file that is absent is a failure.
    template <class T>
    std::optional<T> GetDeserializingClass(const std::string& fileName = "") const {
        return T::Mapping().Read(Read(fileName));
    }

    bool ExistsSerializationFile(const std::string& fileName = "") const;
    /// A file that is absent is no failure.
    void DeleteFile(const std::string& fileName = "") const;
    /// Makes the folder if need be.
    std::filesystem::path GetCurrentPath(const std::string& fileName = "") const;

private:
    std::string Read(const std::string& fileName) const;

    std::string _fileName, _folderName;
};

}  // namespace bv
