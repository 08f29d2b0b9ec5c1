#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine
{

class GameObject;
class Transform;
class TypeInfo;

/// A template (prefab): an object tree read from JSON, or a C++ builder registered under a
/// template path. Either kind is cloned the same way, so callers cannot tell them apart.
///
/// The JSON of one object:
///   {"name": "Room_1", "active": true, "layer": 0, "tag": "Untagged",
///    "transform": {"type": "RectTransform", "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z]},
///    "components": [{"type": "Space.Pool", "enabled": true, "fields": {"name": value}}],
///    "children": [ objects ]}
/// Every member may be left out. A document is one object (a template) or {"objects": [...]}
/// (the roots of a scene). A reference field names another object of the document by its path:
/// in a template "." is the root and "Body/Weapon" a descendant; in a scene the first part of
/// the path names one of the roots. Fields are set in the order their type registered them.
/// The engine's components (EngineTypes) and how values are written are listed in
/// Resources/README.md.
/// Where a clone's root goes in the world, set before its wake hooks run.
struct Placement
{
	Vector3 position;
	Quaternion rotation;
};

class Template
{
public:
	using Builder = std::function<GameObject*(Transform* parent)>;

	/// Reads and checks a whole document (types, fields, values and references), so that cloning
	/// cannot fail half-way. Null with `error` naming the object, component and field at fault.
	/// `source` (the template's path) names it in what building it logs.
	static std::shared_ptr<const Template> Parse(const nlohmann::json& document, std::string& error,
	                                             std::string source = {});
	/// The same, taking the document's values instead of copying them.
	static std::shared_ptr<const Template> Parse(nlohmann::json&& document, std::string& error,
	                                             std::string source = {});
	/// The first half of Parse: the object tree with its types and plain members, fields not yet
	/// checked. It reads nothing but the document and the type registry, so that many documents
	/// can be read side by side on threads; CheckFields must pass before the template is used.
	static std::shared_ptr<Template> ParseTree(nlohmann::json&& document, std::string& error, std::string source = {});
	/// The second half of Parse: every field's value and reference. Fields that name assets look
	/// them up, so this runs on the thread that owns those assets.
	bool CheckFields(std::string& error) const;
	static std::shared_ptr<const Template> FromBuilder(Builder builder);

	size_t RootCount() const { return m_builder ? 1 : m_roots.size(); }
	/// Builds the objects under `parent` (null: roots of the active scene). Their wake and enable
	/// hooks run once all fields are set. `suffix` is appended to the roots' names; a placement
	/// sets the world pose of the root(s).
	std::vector<GameObject*> Build(Transform* parent, std::string_view suffix,
	                               const Placement* placement = nullptr) const;

private:
	struct ComponentNode
	{
		const TypeInfo* type = nullptr;
		bool enabled = true;
		nlohmann::json fields;
		std::string where;
	};
	struct Node
	{
		std::string name = "GameObject";
		bool active = true;
		int layer = 0;
		std::string tag = "Untagged";
		const TypeInfo* transformType = nullptr;
		nlohmann::json transformFields;
		std::vector<ComponentNode> components;
		int parent = -1;
		std::vector<int> children;
		std::string where;
	};
	class Reader;
	class Parser;

	/// The node a reference path names, or -1.
	int Resolve(std::string_view path) const;
	int FindBelow(int node, std::string_view path) const;
	bool HasComponent(int node, const TypeInfo& type) const;
	/// Checks every field (no objects: stops at the first fault) or sets them on the built
	/// objects, going on past a fault that only showed while building (a sprite not loaded).
	bool ReadAllFields(const std::vector<GameObject*>* objects, std::vector<std::string>& errors) const;

	std::string m_source;
	std::vector<Node> m_nodes;
	std::vector<int> m_roots;
	bool m_scene = false;
	Builder m_builder;
};

} // namespace Engine
