#pragma once

#include <string>
#include <vector>

/// The design data the game cannot play without: every table, the game scene, the rooms of the
/// Room table and the hero's row. Checked once at start-up, before anything is stored, so that a
/// missing or broken asset ends the program at once (exit 1, naming the file) instead of playing
/// runs that cannot be won, or none at all, and recording them as played.
class DesignData
{
public:
	/// What is missing or broken, one line each, naming the asset's file; empty when all is there.
	static std::vector<std::string> Problems();
	/// Fails the run with those lines when there are any; whether all is there.
	static bool CheckOrFail();
};
