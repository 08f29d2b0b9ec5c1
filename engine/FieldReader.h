#pragma once

#include <string>
#include <string_view>

namespace Engine
{

class GameObject;
class TypeInfo;

/// What a field decoder may ask of the document it reads: references to other objects of the
/// same template. A settings asset has none, so its reader refuses them.
class FieldReader
{
public:
	virtual ~FieldReader() = default;

	/// True when the document is only being checked: values are decoded but nothing is set, and
	/// references resolve to no live object.
	virtual bool IsChecking() const = 0;
	/// The object a reference path names. While checking, `out` stays null and `component`
	/// (when given) must be among the components the named object will have. False with `error`
	/// set when the path names nothing usable.
	virtual bool Reference(std::string_view path, const TypeInfo* component, GameObject*& out, std::string& error) = 0;
};

/// The reader of documents that hold no object references (settings assets, standalone records).
class NoReferenceReader final : public FieldReader
{
public:
	explicit NoReferenceReader(bool checking) : m_checking(checking) {}
	bool IsChecking() const override { return m_checking; }
	bool Reference(std::string_view, const TypeInfo*, GameObject*&, std::string& error) override
	{
		error = "object references are only allowed inside templates";
		return false;
	}

private:
	bool m_checking;
};

} // namespace Engine
