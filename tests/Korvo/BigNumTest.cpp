/*
 * Checks BigNum, a number kept as a mantissa and a unit, where each unit is worth a factor of
 * 1000. The tests cover construction, unit names, text, arithmetic, comparison, rounding and JSON.
 * Most results are compared by mantissa and unit together, so a right value left in the wrong unit
 * fails too.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Korvo/Util/BigNum.h"

using Korvo::BigNum;

namespace
{
// The mantissa may differ by 1e-6 to absorb floating-point error, but the unit must match exactly.
void ExpectNumber(const BigNum& number, double value, uint32_t unit)
{
	EXPECT_NEAR(number.v(), value, 1e-6);
	EXPECT_EQ(number.u(), unit);
}
} // namespace

TEST(BigNumTest, NumbersAreKeptBetweenOneAndAThousandOfTheirUnit)
{
	ExpectNumber(BigNum(1500.0), 1.5, 1);
	ExpectNumber(BigNum(0.5), 0.5, 0);
	// Half of unit 1 becomes 500 of unit 0. The bare 0.5 above stays below one because there is no
	// lower unit to move to.
	ExpectNumber(BigNum(0.5, 1u), 500.0, 0);
	ExpectNumber(BigNum(0.0, 4u), 0.0, 0);
	ExpectNumber(BigNum(-2000.0), -2.0, 1);
	ExpectNumber(BigNum::FromFloat(0.1f), 0.1, 0);
	// Plain widening of 0.1f gives about 0.100000001, so this exact comparison would fail.
	EXPECT_EQ(BigNum::FromFloat(0.1f).v(), 0.1) << "a float is taken through its decimal text";
}

TEST(BigNumTest, UnitNamesAreABijectiveNumeralOfTheLetters)
{
	// There is no zero digit: "aa" is 1*26+1 = 27, "zz" is 26*26+26 = 702 and "aaa" is 676+26+1 =
	// 703.
	const std::pair<uint32_t, const char*> names[] = {{0, ""},    {1, "a"},    {26, "z"},   {27, "aa"},
	                                                  {28, "ab"}, {702, "zz"}, {703, "aaa"}};
	for (const auto& [unit, name] : names)
	{
		EXPECT_EQ(BigNum::GetUnitStr(unit), name) << unit;
		EXPECT_EQ(BigNum::ParseUnit(name), unit) << name;
	}
	EXPECT_EQ(BigNum::ParseUnit("a1"), 0u);
	EXPECT_EQ(BigNum::ParseUnit("zzzzzzzzzzzzzzzz"), 0u) << "a name beyond every unit";
}

TEST(BigNumTest, TextIsReadAsMantissaAndUnitName)
{
	ExpectNumber(BigNum::FromString("12.5b"), 12.5, 2);
	ExpectNumber(BigNum::FromString("abc"), 0.0, 0);
	ExpectNumber(BigNum::FromString(""), 0.0, 0);
	ExpectNumber(BigNum::FromString("1500"), 1.5, 1);
	ExpectNumber(BigNum::FromString("x.5", "a"), 0.0, 0);
	EXPECT_EQ(BigNum::ParseValue("not a number"), 0.0);
}

TEST(BigNumTest, TextForms)
{
	EXPECT_EQ(BigNum(999.0).ToString(), "999");
	EXPECT_EQ(BigNum(1234567.8).ToString(), "1.23b");
	// The value is 1234.5678 of unit "a". Two decimals are cut, not rounded, or the text would end
	// in .57.
	EXPECT_EQ(BigNum(1234567.8).ToStringUpperDigit(), "1234.56a");
	EXPECT_EQ(BigNum(1.5, 2u).ToStringFull(), "1500000");
	EXPECT_EQ(BigNum(1.2345, 1u).ToStringFull(), "1234.5");
	EXPECT_EQ(BigNum(1.2345, 1u).GetDecimalPointCount(), 1);
	EXPECT_EQ(BigNum(2.5, 1u).ToString(0, true), "2a");
	EXPECT_EQ(BigNum(12.0).GetTotalDigit(), 2);
	// Two digits of the mantissa plus three for each of the three units.
	EXPECT_EQ(BigNum(12.0, 3u).GetTotalDigit(), 11);
}

TEST(BigNumTest, ArithmeticCarriesTheUnits)
{
	ExpectNumber(BigNum(2.0, 1u) * BigNum(3.0, 2u), 6.0, 3);
	ExpectNumber(BigNum(6.0, 3u) / BigNum(3.0, 1u), 2.0, 2);
	// The units subtract to -1, which does not exist, so 2 becomes 0.002 of unit 0.
	ExpectNumber(BigNum(6.0) / BigNum(3.0, 1u), 0.002, 0);
	ExpectNumber(BigNum(1.5, 1u) + BigNum(500.0), 2.0, 1);
	ExpectNumber(BigNum(1.0, 2u) - BigNum(1.0, 1u), 999.0, 1);
	ExpectNumber(BigNum::Pow(10.0, 3.0), 1.0, 1);
	const BigNum huge = BigNum::Pow(10.0, 600.0);
	// 600 zeros at three per unit make unit 200.
	EXPECT_EQ(huge.u(), 200u) << "a power past the doubles' range";
	EXPECT_NEAR(huge.v(), 1.0, 1e-6);
	EXPECT_EQ(BigNum::Log(BigNum(1.0, 2u), 10.0).v(), 6.0);
	ExpectNumber(BigNum(2e6) * BigNum(3e6), 6.0, 4);
}

TEST(BigNumTest, ComparisonOrdersSignsUnitsAndMantissas)
{
	EXPECT_FALSE(BigNum(-3.0) > BigNum(-2.0));
	EXPECT_TRUE(BigNum(-2.0) > BigNum(-3.0));
	// -2000 is held as -2 of unit 1, so comparing mantissas alone would put it above -3.
	EXPECT_TRUE(BigNum(-2000.0) < BigNum(-3.0));
	EXPECT_TRUE(BigNum(1.0, 2u) > BigNum(999.0, 1u));
	EXPECT_TRUE(BigNum(0.0) > BigNum(-1.0, 5u));
	EXPECT_TRUE(BigNum(1.000001) == BigNum(1.0));
	EXPECT_EQ(BigNum(5.0).CompareTo(BigNum(5.0)), 0);
	EXPECT_EQ(BigNum::Max(BigNum(3.0, 1u), BigNum(4.0)), BigNum(3.0, 1u));
	EXPECT_EQ(BigNum::Clamp(BigNum(9.0, 2u), BigNum(0.0), BigNum(1.0, 1u)), BigNum(1.0, 1u));
}

TEST(BigNumTest, RoundingAndTruncation)
{
	// Halves go to the even digit: 112.5 hundredths become 112, and 113.5 below become 114.
	EXPECT_DOUBLE_EQ(BigNum(1.125).CutOff(2, BigNum::CUTOFF_TYPE::Round).v(), 1.12);
	EXPECT_DOUBLE_EQ(BigNum(1.135).CutOff(2, BigNum::CUTOFF_TYPE::Round).v(), 1.14);
	EXPECT_DOUBLE_EQ(BigNum(1.131).CutOff(2, BigNum::CUTOFF_TYPE::Ceil).v(), 1.14);
	EXPECT_DOUBLE_EQ(BigNum(1.139).CutOff(2, BigNum::CUTOFF_TYPE::Floor).v(), 1.13);
	EXPECT_THROW(BigNum(1.0).CutOff(1, static_cast<BigNum::CUTOFF_TYPE>(7)), std::out_of_range);
	EXPECT_DOUBLE_EQ(BigNum(123.456).CutOffLiveDigit(4, BigNum::CUTOFF_TYPE::Floor).v(), 123.4);
	// Three integer digits already exceed the two wanted, so no decimals are left and the count
	// stops at zero.
	EXPECT_EQ(BigNum(123.456).GetCutterLiveDigit(2), 0);
	// A value this close to a whole number is taken as that number before cutting. Below,
	// 1234.5678 loses its fraction and becomes 1.234 of unit 1.
	ExpectNumber(BigNum(2.9999999).Truncate(), 3.0, 0);
	ExpectNumber(BigNum(1.2345678, 1u).Truncate(), 1.234, 1);
	ExpectNumber(BigNum(1.5, 12u).Truncate(), 1.5, 12);
}

TEST(BigNumTest, JsonFormRoundTripsAndRejectsOtherText)
{
	const BigNum number(12.5, 7u);
	// Unit and mantissa are stored as two plain members. The texts rejected below include a
	// negative unit, a missing mantissa and a unit too large for 32 bits, and each yields the
	// default number instead of an exception.
	EXPECT_EQ(number.ToDictionary(), (nlohmann::json{{"u", 7}, {"v", 12.5}}));
	EXPECT_EQ(BigNum::FromJson(number.ToJson()), number);
	for (const char* text : {"", "[1,2]", "{\"u\":-1,\"v\":2}", "{\"u\":1}", "{\"u\":99999999999,\"v\":1}", "{"})
		EXPECT_EQ(BigNum::FromJson(text), BigNum()) << text;
}
