#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

/// A fresh folder under the temporary directory, removed with everything in it at the end.
class TempFolder
{
public:
	TempFolder()
	{
		std::string pattern = (std::filesystem::temp_directory_path() / "korvo-test-XXXXXX").string();
		m_path = mkdtemp(pattern.data());
	}
	~TempFolder()
	{
		std::error_code ignored;
		std::filesystem::remove_all(m_path, ignored);
	}
	TempFolder(const TempFolder&) = delete;
	TempFolder& operator=(const TempFolder&) = delete;

	const std::filesystem::path& Path() const { return m_path; }
	std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

	/// Writes a file below the folder, making its folders.
	std::filesystem::path Write(std::string_view relative, std::string_view text) const
	{
		const std::filesystem::path file = m_path / relative;
		std::filesystem::create_directories(file.parent_path());
		std::ofstream(file, std::ios::binary) << text;
		return file;
	}
	/// The bytes of a file below the folder; empty when it cannot be read.
	std::string Read(const std::filesystem::path& relative) const
	{
		std::ifstream in(m_path / relative, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	}

private:
	std::filesystem::path m_path;
};
