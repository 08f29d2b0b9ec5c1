// korvo-tables: the authoring tool of the design tables.
#include <iostream>
#include <string>
#include <vector>

#include "Korvo/DB/Tools/TablesCommand.h"
#include "Korvo/Template/Tables/ExampleTable.h"

int main(int argc, char** argv)
{
	Korvo::Table::ExampleTable::RegisterTables();
	return Korvo::Table::TablesCommand::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
