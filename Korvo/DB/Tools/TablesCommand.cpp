#include "Korvo/DB/Tools/TablesCommand.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "Korvo/DB/Tools/CodeGen.h"
#include "Korvo/DB/DBHelper.h"
#include "Korvo/DB/Tools/SheetImport.h"

namespace Korvo::Table
{

namespace
{
struct Options
{
	std::string command;
	std::filesystem::path sheets;
	std::filesystem::path workbook;
	std::filesystem::path out;
	bool check = false;
	bool overwrite = false;
	std::string keys;
	std::string sheetKeys;
};

std::optional<Options> Parse(const std::vector<std::string>& args, std::ostream& err)
{
	Options options;
	options.command = args[0];
	const bool import = options.command == "import";
	for (size_t i = 1; i < args.size(); ++i)
	{
		const std::string& arg = args[i];
		const bool hasValue = i + 1 < args.size();
		if (arg == "--sheets" && hasValue)
			options.sheets = args[++i];
		else if (arg == "--workbook" && hasValue)
			options.workbook = args[++i];
		else if (arg == "--out" && hasValue)
			options.out = args[++i];
		else if (arg == "--check" && import)
			options.check = true;
		else if (arg == "--overwrite" && !import)
			options.overwrite = true;
		else if (arg == "--keys" && !import && hasValue)
			options.keys = args[++i];
		else if (arg == "--sheet-keys" && !import && hasValue)
			options.sheetKeys = args[++i];
		else
		{
			err << "korvo-tables: unexpected argument \"" << arg << "\"\n";
			return std::nullopt;
		}
	}
	if (options.sheets.empty() == options.workbook.empty() || options.out.empty())
	{
		err << "korvo-tables: " << options.command << " needs --out and one of --sheets or --workbook\n";
		return std::nullopt;
	}
	return options;
}

bool ReadSheets(const Options& options, std::vector<SheetFile>& files, TableErrors& errors)
{
	return options.workbook.empty() ? SheetImport::ReadFolder(options.sheets, files, errors)
	                                : SheetImport::ReadWorkbook(options.workbook, files, errors);
}

int Import(const Options& options, std::ostream& out, std::ostream& err)
{
	SheetImport::Assets assets;
	TableErrors errors;
	const bool imported = options.workbook.empty() ? SheetImport::ImportFolder(options.sheets, assets, errors)
	                                               : SheetImport::ImportWorkbook(options.workbook, assets, errors);
	if (!imported)
	{
		err << errors.Text() << "\nkorvo-tables: import failed; no asset was written\n";
		return 1;
	}
	if (options.check)
	{
		const auto differing = SheetImport::CompareAssets(options.out, assets);
		for (const auto& name : differing)
			err << name << " differs from what the sheets give\n";
		out << assets.size() << " tables checked, " << differing.size() << " differ\n";
		return differing.empty() ? 0 : 1;
	}
	std::vector<std::string> changed;
	if (!SheetImport::WriteAssets(options.out, assets, changed, errors))
	{
		err << errors.Text() << "\n";
		return 1;
	}
	for (const auto& name : changed)
		out << "wrote " << (options.out / name).string() << "\n";
	out << assets.size() << " tables imported, " << changed.size() << " changed\n";
	return 0;
}

/// The texts of the comment rows ("//" in the first cell) above a sheet's header rows.
std::vector<std::string> Comments(const SheetFile& sheet)
{
	std::vector<std::string> comments;
	for (const auto& [row, cells] : sheet.grid)
	{
		if (!cells.empty() && cells[0] == DBHelper::FieldNameToken)
			break;
		if (cells.size() > 1 && cells[0] == DBHelper::IgnoreToken2 && !cells[1].empty())
			comments.push_back(cells[1]);
	}
	return comments;
}

int Generate(const Options& options, std::ostream& out, std::ostream& err)
{
	std::vector<SheetFile> files;
	std::vector<SerializeTableSchema> schemas;
	TableErrors errors;
	bool read = ReadSheets(options, files, errors);
	// The include path of the classes: the out folder as given, when it is a path below the project.
	const std::string folder = options.out.is_relative() ? options.out.generic_string() + "/" : std::string();
	std::vector<GeneratedFile> generated;
	for (const SheetFile& sheet : files)
	{
		schemas.push_back(SheetImport::BuildSchema(sheet, errors));
		for (GeneratedFile& file :
		     CodeGen::CodeGenBaseDBData(sheet.name, schemas.back().fieldInfos, Comments(sheet), folder))
			generated.push_back(std::move(file));
		generated.push_back(CodeGen::CodeGenDBData(sheet.name, folder));
	}
	if (!read || errors.Count() > 0)
	{
		err << errors.Text() << "\nkorvo-tables: generate failed; no class was written\n";
		return 1;
	}
	if (!options.keys.empty())
		generated.push_back(CodeGen::CodeGenDBKeys(options.keys, schemas));
	if (!options.sheetKeys.empty())
		generated.push_back(CodeGen::CodeGenDBSchemaKeys(options.sheetKeys, schemas));
	std::error_code error;
	std::filesystem::create_directories(options.out, error);
	for (const GeneratedFile& file : generated)
	{
		const auto path = options.out / file.name;
		if (std::filesystem::exists(path) && (file.handEdited || !options.overwrite))
		{
			out << "kept " << path.string() << "\n";
			continue;
		}
		std::ofstream stream(path, std::ios::binary);
		if (!(stream << file.text) || !stream.flush())
		{
			err << "korvo-tables: cannot write " << path.string() << "\n";
			return 1;
		}
		out << "wrote " << path.string() << "\n";
	}
	return 0;
}
} // namespace

int TablesCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
	if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help")
	{
		(args.empty() ? err : out) << Usage;
		return args.empty() ? 2 : 0;
	}
	if (args[0] != "import" && args[0] != "generate")
	{
		err << "korvo-tables: unknown command \"" << args[0] << "\"\n\n" << Usage;
		return 2;
	}
	const auto options = Parse(args, err);
	if (!options)
	{
		err << "\n" << Usage;
		return 2;
	}
	return options->command == "import" ? Import(*options, out, err) : Generate(*options, out, err);
}

} // namespace Korvo::Table
