#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Korvo
{

/// A number far beyond the range of 64-bit integers, as idle games count currencies: a mantissa
/// kept between 1 and 1000 times 1000 to the power of a unit, written with letter suffixes
/// (1.5a = 1500, 2b = 2,000,000; after z come aa, ab ...). Text forms read BigNumSetting.
class BigNum
{
public:
	enum class CUTOFF_TYPE
	{
		Ceil = 0,
		Round = 1,
		Floor = 2,
	};

	static constexpr double UNIT_SCALE = 1000.0;
	static constexpr float UNIT_INVSCALE = 0.001f;
	static constexpr std::string_view LOG_PREFIX = "[Korvo BigNum]";

	BigNum(double value = 0.0) : BigNum(value, 0u) {}
	BigNum(double value, uint32_t unit);
	BigNum(double value, std::string_view unitStr) : BigNum(value, ParseUnit(unitStr)) {}
	explicit BigNum(std::string_view text) : BigNum(FromString(text)) {}

	/// A float taken through its shortest decimal text, so that 0.1f stays 0.1.
	static BigNum FromFloat(float value);
	/// "12.5b": the text up to the first character above '9' is the mantissa, the rest the unit.
	static BigNum FromString(std::string_view text);
	static BigNum FromString(std::string_view valueStr, std::string_view unitStr);
	/// The double of a text; 0 when it does not parse.
	static double ParseValue(std::string_view text);
	/// The unit of a letter name; 0 for empty text or a name with a character that is no unit letter.
	static uint32_t ParseUnit(std::string_view unitStr);
	/// The letter name of a unit; empty text for 0.
	static std::string GetUnitStr(uint32_t unit);

	double v() const;
	uint32_t u() const;
	void v(double value);
	void u(uint32_t unit);

	explicit operator double() const;
	explicit operator float() const;

	friend BigNum operator*(const BigNum& a, const BigNum& b);
	friend BigNum operator/(const BigNum& a, const BigNum& b);
	friend BigNum operator+(const BigNum& a, const BigNum& b);
	friend BigNum operator-(const BigNum& a, const BigNum& b);
	friend bool operator==(const BigNum& a, const BigNum& b) { return a.Equals(b); }
	friend bool operator>(const BigNum& a, const BigNum& b);
	friend bool operator<(const BigNum& a, const BigNum& b) { return b > a; }
	friend bool operator>=(const BigNum& a, const BigNum& b) { return a > b || a.Equals(b); }
	friend bool operator<=(const BigNum& a, const BigNum& b) { return a < b || a.Equals(b); }

	static BigNum Pow(double x, double y);
	static BigNum Log(const BigNum& x, double y);
	static BigNum Max(const BigNum& a, const BigNum& b) { return a > b ? a : b; }
	static BigNum Min(const BigNum& a, const BigNum& b) { return a < b ? a : b; }
	static BigNum Clamp(const BigNum& value, const BigNum& min, const BigNum& max);

	/// Drops the fraction (below unit 11; larger numbers have none worth keeping); changes this number.
	BigNum& Truncate();
	/// Rounds the mantissa to `cutter` decimals by the type; changes this number.
	BigNum& CutOff(int cutter, CUTOFF_TYPE type);
	/// Keeps the setting's LiveDigit significant digits (floored) when it is not 0.
	BigNum& CutOffLiveDigit();
	BigNum& CutOffLiveDigit(int liveDigit, CUTOFF_TYPE type);
	int GetCutterLiveDigit(int liveDigit) const;

	/// Mantissas within 0.00001 and the same unit.
	bool Equals(const BigNum& other) const;
	int CompareTo(const BigNum& other) const;
	size_t GetHashCode() const;

	int GetTotalDigit() const;
	int GetUnitDigit() const { return 3 * static_cast<int>(u()); }
	/// Small numbers in full with thousands separators, larger ones with the setting's decimals and unit.
	std::string ToString() const;
	/// The mantissa cut (not rounded) after `point` decimals, with the unit name when `showUnit`.
	std::string ToString(int point, bool showUnit) const;
	std::string ToStringUpperDigit() const;
	/// As ToString, one unit lower: 1.23b shows as 1234.56a.
	std::string ToStringUpperDigit(int point, bool showUnit) const;
	/// Every digit: 1.5b gives "1500000".
	std::string ToStringFull() const;
	int GetDecimalPointCount() const;

	/// {"u": unit, "v": value}, the JSON form of a big number.
	nlohmann::json ToDictionary() const;
	std::string ToJson() const;
	/// The number of a JSON text in the form of ToDictionary; 0 (logged) for text that is not one.
	static BigNum FromJson(std::string_view json);

	static void LogE(std::string_view text);
	static void LogI(std::string_view text);
	static void LogW(std::string_view text);

private:
	void Normalize() const;
	/// The mantissa's shortest round-trip text.
	std::string ValueText() const;
	static std::string CutText(std::string text, int point);

	mutable double _value = 0.0;
	mutable uint32_t _unit = 0;
	mutable bool _dirty = false;
};

/// Helpers of big numbers and of the doubles they are made of.
class BigNumEx
{
public:
	static bool Approximately(double a, double b, double delta) { return a - b <= delta && b - a <= delta; }
	static bool Approximately(const BigNum& a, const BigNum& b) { return a.Equals(b); }
	/// The integer part of log10 of the magnitude, plus 1 (1 for 0, 0 for 0.05).
	static int GetDigitCount(double value);
	static bool HasDecimal(double value);
};

} // namespace Korvo
