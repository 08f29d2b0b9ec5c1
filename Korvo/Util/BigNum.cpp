/*
 * Stores a number as a mantissa and a unit that counts powers of UNIT_SCALE, 1000 going by the
 * three digits a unit adds in Log. The constructor and the reading accessors bring the pair into
 * normal form, with a mantissa from 1 up to the scale, or below 1 at unit 0. Arithmetic,
 * comparison and text all read through those accessors and depend on that form. Unit names and
 * digit limits come from the current BigNumSetting, so the same number can print differently under
 * another setting.
 */
#include "Korvo/Util/BigNum.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "Korvo/Util/BigNumSetting.h"
#include "engine/Log.h"

namespace Korvo
{
namespace
{
/// The digits of the largest double: beyond them a double power overflows.
const int kDoubleDigits = BigNumEx::GetDigitCount(DBL_MAX);
/// Units from here on are far past any fraction worth truncating.
constexpr uint32_t kTruncateUnitLimit = 11;
// Tolerance of Equals on mantissas, and the nudge with which Truncate turns 2.999999 into 3 rather
// than 2.
constexpr double kEqualityDelta = 0.00001;

std::string ShortestText(double value, std::chars_format format)
{
	// The largest double takes 309 digits in fixed notation, so a 64-character buffer would not do
	// here.
	char buffer[400];
	const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
	return std::string(buffer, result.ptr);
}

std::string ShortestText(double value)
{
	char buffer[64];
	const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
	return std::string(buffer, result.ptr);
}

/// A whole number with thousands separators: -1234567 gives "-1,234,567".
std::string WithThousands(int64_t number)
{
	// Negating as unsigned keeps the lowest int64_t from overflowing.
	const std::string digits = std::to_string(number < 0 ? -static_cast<uint64_t>(number) : number);
	std::string text = number < 0 ? "-" : "";
	for (size_t i = 0; i < digits.size(); ++i)
	{
		// A comma goes in where a multiple of three digits remains: for 1234567 at i = 1 (six
		// left) and i = 4 (three left).
		if (i > 0 && (digits.size() - i) % 3 == 0)
			text += ',';
		text += digits[i];
	}
	return text;
}
} // namespace

BigNum::BigNum(double value, uint32_t unit) : _value(value), _unit(unit), _dirty(true)
{
	Normalize();
}

// 1234567 at unit 0 becomes 1.234567 at unit 2, and 0.5 at unit 2 becomes 500 at unit 1. Zero
// sinks to unit 0; NaN and infinity keep their unit.
void BigNum::Normalize() const
{
	while (std::fabs(_value) < 1.0 && _unit > 0)
	{
		_value *= UNIT_SCALE;
		--_unit;
	}
	// An infinite mantissa would divide for ever.
	while (std::isfinite(_value) && std::fabs(_value) >= UNIT_SCALE)
	{
		_value /= UNIT_SCALE;
		++_unit;
	}
	_dirty = false;
}

double BigNum::v() const
{
	if (_dirty)
		Normalize();
	return _value;
}

uint32_t BigNum::u() const
{
	if (_dirty)
		Normalize();
	return _unit;
}

// Marks the pair for the next read. To replace both parts, set v and u before reading either:
// v(5000), a read and then u(2) gives 5 at unit 2, not 5000 at unit 2.
void BigNum::v(double value)
{
	_value = value;
	_dirty = true;
}

void BigNum::u(uint32_t unit)
{
	_unit = unit;
	_dirty = true;
}

// Goes through the shortest decimal text, so 0.1f becomes 0.1 and not 0.10000000149.
BigNum BigNum::FromFloat(float value)
{
	char buffer[32];
	const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
	double exact = 0.0;
	std::from_chars(buffer, written.ptr, exact);
	return BigNum(exact);
}

double BigNum::ParseValue(std::string_view text)
{
	while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
		text.remove_prefix(1);
	while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
		text.remove_suffix(1);
	// std::from_chars does not accept a leading plus.
	if (!text.empty() && text.front() == '+')
		text.remove_prefix(1);
	double value = 0.0;
	const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
	// The whole text must be used up: "12x" gives 0, as does a value out of range.
	return result.ec == std::errc() && result.ptr == text.data() + text.size() ? value : 0.0;
}

uint32_t BigNum::ParseUnit(std::string_view unitStr)
{
	const BigNumSetting& setting = BigNumSetting::Current();
	const float base = static_cast<float>(setting.words.size());
	double unit = 0.0;
	for (size_t i = 0; i < unitStr.size(); ++i)
	{
		const int position = setting.GetIndex(unitStr[i]);
		if (position < 0)
			return 0;
		// Digits count from 1, so there is no zero digit. With 26 words, positions 0 and 1 give 1
		// x 26 + 2 = 28, which GetUnitStr turns back into the same two words.
		unit += (position + 1) * static_cast<double>(std::pow(base, static_cast<float>(unitStr.size() - 1 - i)));
	}
	// A name too long for any unit is no unit name either.
	return unit <= static_cast<double>(UINT32_MAX) ? static_cast<uint32_t>(unit) : 0;
}

std::string BigNum::GetUnitStr(uint32_t unit)
{
	const std::vector<std::string>& words = BigNumSetting::Current().words;
	const uint32_t base = static_cast<uint32_t>(words.size());
	std::string name;
	for (; unit > 0; unit = (unit - 1) / base)
		name.insert(0, words[(unit - 1) % base]);
	return name;
}

BigNum BigNum::FromString(std::string_view text)
{
	if (text.empty())
		return BigNum();
	// Digits, sign, point and space sort at or below '9' and letters above it, so "1.5aa" splits
	// into "1.5" and "aa". An exponent letter also starts the unit.
	const auto split = std::find_if(text.begin(), text.end(), [](char c) { return c > '9'; });
	const size_t at = static_cast<size_t>(split - text.begin());
	return FromString(text.substr(0, at), text.substr(at));
}

BigNum BigNum::FromString(std::string_view valueStr, std::string_view unitStr)
{
	return BigNum(ParseValue(valueStr), ParseUnit(unitStr));
}

BigNum::operator double() const
{
	return v() * std::pow(UNIT_SCALE, static_cast<double>(u()));
}

BigNum::operator float() const
{
	return std::pow(static_cast<float>(UNIT_SCALE), static_cast<float>(u())) * static_cast<float>(v());
}

BigNum operator*(const BigNum& a, const BigNum& b)
{
	return BigNum(a.v() * b.v(), a.u() + b.u());
}

BigNum operator/(const BigNum& a, const BigNum& b)
{
	const double value = a.v() / b.v();
	// Units are unsigned and cannot go below 0, so the difference moves into the value: 5 at unit
	// 1 by 2 at unit 3 is 2.5 / 1000^2 at unit 0.
	if (a.u() < b.u())
		return BigNum(value * std::pow(BigNum::UNIT_INVSCALE, static_cast<float>(b.u() - a.u())), 0u);
	return BigNum(value, a.u() - b.u());
}

namespace
{
/// The mantissa of a number raised to a higher unit.
double AtUnit(const BigNum& number, uint32_t unit)
{
	// The unit must not be below the number's own, or the unsigned difference wraps.
	return number.v() * std::pow(BigNum::UNIT_INVSCALE, static_cast<float>(unit - number.u()));
}
} // namespace

BigNum operator+(const BigNum& a, const BigNum& b)
{
	// 2 at unit 2 plus 500 at unit 1 is 2 + 0.5 = 2.5 at unit 2.
	const uint32_t unit = std::max(a.u(), b.u());
	return BigNum(AtUnit(a, unit) + AtUnit(b, unit), unit);
}

BigNum operator-(const BigNum& a, const BigNum& b)
{
	const uint32_t unit = std::max(a.u(), b.u());
	return BigNum(AtUnit(a, unit) - AtUnit(b, unit), unit);
}

bool operator>(const BigNum& a, const BigNum& b)
{
	const bool aNegative = a.v() < 0.0;
	const bool bNegative = b.v() < 0.0;
	if (aNegative != bNegative)
		return bNegative;
	// A higher unit means a larger magnitude, which for negative numbers is the smaller value.
	if (a.u() != b.u())
		return aNegative ? a.u() < b.u() : a.u() > b.u();
	return a.v() > b.v();
}

BigNum BigNum::Pow(double x, double y)
{
	const int digits = BigNumEx::GetDigitCount(x);
	if (digits * y + 1 < kDoubleDigits)
		return BigNum(std::pow(x, y));
	// An x such as 0.05 counts 0 digits, which must not be divided by.
	const int chunk = digits == 0 ? 0 : kDoubleDigits / digits;
	if (chunk <= 0)
		return BigNum(std::pow(x, y));
	// x^y = (x^chunk)^(y / chunk) * x^(y mod chunk), the first power by squaring.
	BigNum result(1.0);
	// For 10^400, digits is 2 and chunk 154: two chunks give 10^308, the rest of 92 gives 10^92,
	// and their product as a BigNum passes the limit of a double.
	BigNum square(std::pow(x, chunk));
	for (double times = std::floor(y / chunk); times >= 1.0; times = std::floor(times / 2.0))
	{
		if (std::fmod(times, 2.0) == 1.0)
			result = result * square;
		square = square * square;
	}
	const int rest = static_cast<int>(std::fmod(y, chunk));
	if (rest != 0)
		result = result * BigNum(std::pow(x, rest));
	return result;
}

BigNum BigNum::Log(const BigNum& x, double y)
{
	// The logarithm of 1 is 0 and cannot be the divisor below.
	if (y == 1.0)
		return x;
	return BigNum((std::log10(x.v()) + 3.0 * x.u()) / std::log10(y));
}

BigNum BigNum::Clamp(const BigNum& value, const BigNum& min, const BigNum& max)
{
	if (value < min)
		return min;
	return value > max ? max : value;
}

BigNum& BigNum::Truncate()
{
	if (u() >= kTruncateUnitLimit)
		return *this;
	*this = u() == 0 ? BigNum(std::trunc(v() + kEqualityDelta)) : BigNum(std::trunc(static_cast<double>(*this)));
	return *this;
}

// Rounds the mantissa, not the full number: 1.2567 at unit 3 with cutter 2 and Floor gives 1.25 at
// unit 3. Ceil can lift 999.9 to 1000, which Normalize carries into the next unit. An unknown type
// throws before the number changes.
BigNum& BigNum::CutOff(int cutter, CUTOFF_TYPE type)
{
	const double scaled = v() * std::pow(10.0, cutter);
	double rounded = 0.0;
	switch (type)
	{
	case CUTOFF_TYPE::Ceil:
		rounded = std::ceil(scaled);
		break;
	case CUTOFF_TYPE::Round:
		rounded = std::nearbyint(scaled);
		break; // halves to the even neighbour
	case CUTOFF_TYPE::Floor:
		rounded = std::floor(scaled);
		break;
	default:
		throw std::out_of_range("type");
	}
	v(rounded * std::pow(0.1, cutter));
	Normalize();
	return *this;
}

BigNum& BigNum::CutOffLiveDigit()
{
	const int liveDigit = BigNumSetting::Current().LiveDigit;
	return liveDigit != 0 ? CutOffLiveDigit(liveDigit, CUTOFF_TYPE::Floor) : *this;
}

BigNum& BigNum::CutOffLiveDigit(int liveDigit, CUTOFF_TYPE type)
{
	// Digits before the point use up the allowance: 12.345 with four live digits leaves two
	// decimals, 12.34 under Floor.
	const int cutter = liveDigit - BigNumEx::GetDigitCount(v());
	return cutter > 0 ? CutOff(cutter, type) : *this;
}

int BigNum::GetCutterLiveDigit(int liveDigit) const
{
	return std::max(0, liveDigit - BigNumEx::GetDigitCount(v()));
}

bool BigNum::Equals(const BigNum& other) const
{
	return BigNumEx::Approximately(v(), other.v(), kEqualityDelta) && u() == other.u();
}

int BigNum::CompareTo(const BigNum& other) const
{
	if (*this < other)
		return -1;
	return *this > other ? 1 : 0;
}

size_t BigNum::GetHashCode() const
{
	return std::hash<double>{}(v() + u() * UNIT_SCALE);
}

int BigNum::GetTotalDigit() const
{
	return BigNumEx::GetDigitCount(v()) + GetUnitDigit();
}

std::string BigNum::ValueText() const
{
	return ShortestText(v());
}

// Cuts without rounding or padding: at two places "1.259" gives "1.25" and "1.2" stays. At 0 the
// point goes too.
std::string BigNum::CutText(std::string text, int point)
{
	const size_t dot = text.find('.');
	if (dot == std::string::npos)
		return text;
	return text.substr(0, point == 0 ? dot : dot + 1 + static_cast<size_t>(point));
}

std::string BigNum::ToString() const
{
	const BigNumSetting& setting = BigNumSetting::Current();
	if (GetTotalDigit() > setting.FullStringDigit)
		return ToString(setting.PointDigit, true);
	return WithThousands(static_cast<int64_t>(static_cast<float>(*this)));
}

std::string BigNum::ToString(int point, bool showUnit) const
{
	return CutText(ValueText(), point) + (showUnit ? GetUnitStr(u()) : std::string());
}

std::string BigNum::ToStringUpperDigit() const
{
	return ToStringUpperDigit(BigNumSetting::Current().PointDigit, true);
}

std::string BigNum::ToStringUpperDigit(int point, bool showUnit) const
{
	if (GetTotalDigit() <= BigNumSetting::Current().FullStringDigit)
		return ToString();
	if (u() == 0)
		return ToString(point, showUnit);
	// Shows the number one unit lower: 1.5 at unit 2 prints as 1500 with the name of unit 1. The
	// test above keeps u() - 1 from wrapping.
	return CutText(ShortestText(v() * UNIT_SCALE), point) + (showUnit ? GetUnitStr(u() - 1) : std::string());
}

std::string BigNum::ToStringFull() const
{
	std::string digits = ShortestText(v(), std::chars_format::fixed);
	size_t point = digits.find('.');
	if (point == std::string::npos)
		point = digits.size();
	else
		digits.erase(point, 1);
	// Shifts the point within the text, so no double can overflow: 1.25 at unit 1 is "125" with
	// the point moved from 1 to 4, padded to "1250".
	point += static_cast<size_t>(GetUnitDigit());
	if (point >= digits.size())
		digits.append(point - digits.size(), '0');
	else
		digits.insert(point, 1, '.');
	return digits;
}

int BigNum::GetDecimalPointCount() const
{
	const std::string text = ShortestText(v(), std::chars_format::fixed);
	const size_t point = text.find('.');
	if (point == std::string::npos)
		return 0;
	return static_cast<int>(text.size() - point - 1) - GetUnitDigit();
}

nlohmann::json BigNum::ToDictionary() const
{
	return nlohmann::json{{"u", u()}, {"v", v()}};
}

std::string BigNum::ToJson() const
{
	return ToDictionary().dump();
}

BigNum BigNum::FromJson(std::string_view json)
{
	// With exceptions off, malformed text yields a discarded value, which fails the is_object test
	// below.
	const nlohmann::json record = nlohmann::json::parse(json, nullptr, false);
	const bool wellFormed = record.is_object() && record.contains("u") && record["u"].is_number_unsigned() &&
	                        record["u"].get<uint64_t>() <= UINT32_MAX && record.contains("v") &&
	                        record["v"].is_number();
	if (!wellFormed)
	{
		LogE("not the JSON of a big number ({\"u\": unit, \"v\": value}): " + std::string(json.substr(0, 80)));
		return BigNum();
	}
	return BigNum(record["v"].get<double>(), record["u"].get<uint32_t>());
}

void BigNum::LogE(std::string_view text)
{
	Engine::Log::Error(std::string(LOG_PREFIX) + " " + std::string(text));
}

void BigNum::LogI(std::string_view text)
{
	Engine::Log::Info(std::string(LOG_PREFIX) + " " + std::string(text));
}

void BigNum::LogW(std::string_view text)
{
	Engine::Log::Warning(std::string(LOG_PREFIX) + " " + std::string(text));
}

int BigNumEx::GetDigitCount(double value)
{
	// The logarithm of these values has no integer form, so they count as one digit.
	if (value == 0.0 || !std::isfinite(value))
		return 1;
	// 999 gives 2 + 1 = 3 and 1000 gives 4; the cast truncates toward zero, so 0.5 gives 1.
	return static_cast<int>(std::log10(std::fabs(value))) + 1;
}

bool BigNumEx::HasDecimal(double value)
{
	return value != std::trunc(value);
}

} // namespace Korvo
