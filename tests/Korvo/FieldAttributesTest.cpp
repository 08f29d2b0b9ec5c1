/*
 * Checks the registry that stores markers by type name, field name and marker kind, and reads them
 * back as a list or by kind.
 */
#include <gtest/gtest.h>

#include "Korvo/Core/FieldAttributes.h"

using namespace Korvo;

TEST(FieldAttributes, MarkersAreKeptPerFieldAndReadBackByKind)
{
	// The registry is one shared instance and this test does not clear it, so its entries stay for
	// the rest of the run.
	FieldAttributes& attributes = FieldAttributes::Instance();
	attributes.Mark("KorvoTest.Panel", "button", GetComponentAttribute{});
	attributes.Mark("KorvoTest.Panel", "label", GetComponentInChildrenAttribute(std::string("Title")));
	attributes.Mark("KorvoTest.Panel", "label", AttachPropertyAttribute{});
	// The same kind as the first marker on this field, so it replaces that one whole: the child
	// name "Title" is gone afterwards, not merged with the new flag.
	attributes.Mark("KorvoTest.Panel", "label", GetComponentInChildrenAttribute(true));
	attributes.Mark("KorvoTest.Panel", "audio", AddComponentAttribute{});
	attributes.Mark("KorvoTest.Panel", "manager", FindObjectOfTypeAttribute{});

	// Fields come back sorted by name, not in marking order, and "label" appears once despite its
	// three calls.
	EXPECT_EQ(attributes.MarkedFields("KorvoTest.Panel"),
	          (std::vector<std::string>{"audio", "button", "label", "manager"}));
	ASSERT_EQ(attributes.Of("KorvoTest.Panel", "label").size(), 2u) << "a marker of a kind again replaces it";
	const auto* children = attributes.Find<GetComponentInChildrenAttribute>("KorvoTest.Panel", "label");
	ASSERT_NE(children, nullptr);
	EXPECT_TRUE(children->IncludeInactive);
	EXPECT_EQ(children->ChildName, "");
	EXPECT_NE(attributes.Find<AttachPropertyAttribute>("KorvoTest.Panel", "label"), nullptr);
	EXPECT_EQ(attributes.Find<GetComponentAttribute>("KorvoTest.Panel", "label"), nullptr);
	// Unknown fields and types give empty lists, so callers need no check beforehand.
	EXPECT_TRUE(attributes.Of("KorvoTest.Panel", "missing").empty());
	EXPECT_TRUE(attributes.MarkedFields("KorvoTest.Other").empty());

	EXPECT_EQ(GetComponentInChildrenAttribute(std::string("Icon")).ChildName, "Icon");
	EXPECT_FALSE(GetComponentInChildrenAttribute(std::string("Icon")).IncludeInactive);
}
